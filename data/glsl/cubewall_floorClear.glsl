// Cubewall scene, the floor area painted before the cubes: u_matrix = projection * view; u_fade = its opacity (below 0 during the first moments of the lead-in).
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
uniform float u_fade;
in vec3 v_world;
out vec4 fragColor;
void main() {
    // Dark under the wall, thinning out towards the horizon so the floor
    // meets the background without a seam.
    float d = length(v_world.xz);
    vec3 near = vec3(0.07, 0.078, 0.064);
    vec3 far = vec3(0.19, 0.205, 0.17);
    float alpha = clamp(u_fade, 0.0, 1.0) * (1.0 - smoothstep(8.0, 45.0, d));
    fragColor = vec4(mix(near, far, smoothstep(0.0, 14.0, d)), alpha);
}
