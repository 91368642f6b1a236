// Cubewall scene, the translucent floor over the mirrored cubes: u_matrix = projection * view; u_eye = camera position (reflection strength by angle, distance fog); u_fade = its opacity.
#version 330
layout(location = 0) in vec3 position;
uniform mat4 u_matrix;
out vec3 v_world;
void main() {
    v_world = position;
    gl_Position = u_matrix * vec4(position, 1.0);
}
//__FRAGMENT_SHADER__
#version 330
uniform vec3 u_eye;
uniform float u_fade;
in vec3 v_world;
out vec4 fragColor;

const vec3 kBackground = vec3(0.21875, 0.234375, 0.1953125);

// Thin lines every half unit, fading before they would shimmer.
float grid(vec2 p, float d) {
    vec2 cell = abs(fract(p * 2.0) - 0.5);
    vec2 width = fwidth(p * 2.0);
    vec2 line = 1.0 - smoothstep(vec2(0.0), width * 1.5, 0.5 - cell);
    return max(line.x, line.y) * (1.0 - smoothstep(2.0, 9.0, d));
}

void main() {
    vec3 toEye = u_eye - v_world;
    float d = length(toEye);
    float facing = clamp(toEye.y / d, 0.0, 1.0);
    // Steep views see through to the reflection, grazing ones see the surface.
    float cover = 0.5 + 0.45 * pow(1.0 - facing, 3.0);
    float fog = smoothstep(3.0, 30.0, d);
    vec3 surface = vec3(0.12, 0.13, 0.11) + vec3(0.05, 0.06, 0.05) * grid(v_world.xz, d);
    // A soft pool of light at the foot of the wall.
    surface += vec3(0.06, 0.065, 0.05) * exp(-v_world.z * v_world.z * 2.0);
    vec3 c = mix(surface, kBackground, fog);
    float alpha = mix(cover, 1.0, fog) * clamp(u_fade, 0.0, 1.0);
    fragColor = vec4(c, alpha);
}
