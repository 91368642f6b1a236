// Cubewall scene, the rendered view shown through a scratched pane: "src" = the view (unit 0, rows bottom up), "tex" = the scratches (unit 1: red = scratch light, green and blue = refraction offset around 0.5); u_fade = filter strength 0..1.
#version 330
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 texcoord;
out vec2 v_uv;
void main() {
    v_uv = texcoord;
    gl_Position = vec4(position, 1.0);
}
//__FRAGMENT_SHADER__
#version 330
uniform sampler2D src;
uniform sampler2D tex;
uniform float u_fade;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 scratch = texture(tex, v_uv);
    vec2 offset = (scratch.gb - 0.5) * 0.03 * u_fade;
    // The quad takes the texture rectangle top down; the view is bottom up.
    vec2 uv = vec2(v_uv.x, 1.0 - v_uv.y) + offset;
    float split = 0.0016 * u_fade;
    // Red read a little to the side: a faint colour fringe along the scratches' bends.
    vec3 c = vec3(texture(src, uv + vec2(split, 0.0)).r, texture(src, uv).gb);
    c += scratch.r * 0.13 * u_fade * vec3(0.85, 0.95, 1.0);
    vec2 p = v_uv * 2.0 - 1.0;
    c *= 1.0 - 0.3 * u_fade * dot(p * vec2(0.8, 1.0), p * vec2(0.8, 1.0));
    fragColor = vec4(c, 1.0);
}
