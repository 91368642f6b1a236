// Lazor burn marks: "tex" (unit 0) red = heat across the cut, green = char, alpha = coverage; "noise" (unit 1) embers; "time" seconds; "color" ember colour (may exceed 1); "intensity" x = glow gain, y = white-hot gain; u_alpha opacity; u_matrix placement.
#version 330
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 texcoord;
uniform mat4 u_matrix;
out vec2 v_uv;
out vec2 v_screen;
void main() {
    v_uv = texcoord;
    v_screen = position.xy * vec2(1.7777778, 1.0);
    gl_Position = u_matrix * vec4(position, 1.0);
}
//__FRAGMENT_SHADER__
#version 330
uniform sampler2D tex;
uniform sampler2D noise;
uniform float time;
uniform vec4 color;
uniform vec2 intensity;
uniform float u_alpha;
in vec2 v_uv;
in vec2 v_screen;
out vec4 fragColor;
void main() {
    vec4 t = texture(tex, v_uv);
    // Embers: coarse patches that glow and die along the cut, fine grain
    // that flickers; the seam glows pink-red, the embers orange.
    float patches = texture(noise, v_screen * 2.3 + vec2(0.05 * time, 0.0)).b;
    float grain = texture(noise, v_screen * 9.0 + vec2(0.0, 0.9 * time)).r;
    float ember = smoothstep(0.35, 0.75, patches) * (0.4 + 1.2 * grain);
    float heat = t.r * (0.45 + 0.8 * ember);
    vec3 glow = 1.0 - exp(-color.rgb * heat * intensity.x * 0.6);
    glow += vec3(1.0, 0.42, 0.08) * ember * heat * intensity.x * 0.45;
    glow += vec3(1.0, 0.8, 0.6) * pow(heat, 3.0) * intensity.y;
    // Charred edges darken whatever lies under the cut.
    float coverage = t.a * u_alpha * clamp(color.a, 0.0, 1.0);
    float char = t.g * (0.6 + 0.4 * grain);
    fragColor = vec4(glow * coverage, coverage * char);
}
