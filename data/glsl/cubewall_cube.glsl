// Cubewall scene, the wall's cubes drawn instanced: u_matrix = projection * view; u_posScale[i] = (centre, half size) and u_color[i] = colour of instance i (channels and alpha above 1 when it sparkles); u_eye = camera position for gloss and fog.
#version 330
layout(location = 0) in vec3 position;
uniform mat4 u_matrix;
uniform vec4 u_posScale[510];
uniform vec4 u_color[510];
out vec3 v_world;
out vec3 v_local;
flat out vec4 v_color;
void main() {
    vec4 placement = u_posScale[gl_InstanceID];
    v_local = position;
    v_world = placement.xyz + placement.w * position;
    v_color = u_color[gl_InstanceID];
    gl_Position = u_matrix * vec4(v_world, 1.0);
}
//__FRAGMENT_SHADER__
#version 330
uniform vec3 u_eye;
in vec3 v_world;
in vec3 v_local;
flat in vec4 v_color;
out vec4 fragColor;

const vec3 kBackground = vec3(0.21875, 0.234375, 0.1953125);

// The middle of three values: near a cube edge the two largest local
// coordinates both approach 1.
float median3(vec3 a) {
    return max(max(min(a.x, a.y), min(a.y, a.z)), min(a.x, a.z));
}

// Brightness above 1 turns towards white instead of clipping per channel,
// so a sparkle reads as a flash of the cube's own hue.
vec3 flash(vec3 c) {
    float peak = max(c.r, max(c.g, c.b));
    if (peak <= 1.0) return c;
    return mix(c / peak, vec3(1.0), clamp((peak - 1.0) / 3.0, 0.0, 1.0));
}

void main() {
    vec3 toEye = normalize(u_eye - v_world);
    vec3 n = normalize(cross(dFdx(v_world), dFdy(v_world)));
    if (dot(n, toEye) < 0.0) n = -n;
    // The mirror images below the floor are lit from below, as a reflection would be.
    vec3 light = normalize(vec3(-0.45, v_world.y < 0.0 ? -0.8 : 0.8, 0.6));
    float diffuse = 0.62 + 0.55 * max(dot(n, light), 0.0);
    float bevel = 1.0 - 0.35 * smoothstep(0.72, 0.98, median3(abs(v_local)));
    float gloss = pow(max(dot(reflect(-light, n), toEye), 0.0), 24.0);
    float glow = min(v_color.a, 1.0);
    vec3 c = flash(v_color.rgb * diffuse * bevel + vec3(0.3) * gloss * glow);
    float fog = smoothstep(2.5, 11.0, distance(u_eye, v_world)) * 0.85;
    fragColor = vec4(mix(c, kBackground, fog), 1.0);
}
