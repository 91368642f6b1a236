// Lazor beams and spots: "tex" (unit 0) red = hot core, alpha = halo; "noise" (unit 1) shimmer; "time" seconds; "color" light colour (may exceed 1); "intensity" x = halo gain, y = core gain. Positions arrive in device coordinates.
#version 330
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 texcoord;
out vec2 v_uv;
out vec2 v_screen;
void main() {
    v_uv = texcoord;
    v_screen = position.xy * vec2(1.7777778, 1.0);
    gl_Position = vec4(position, 1.0);
}
//__FRAGMENT_SHADER__
#version 330
uniform sampler2D tex;
uniform sampler2D noise;
uniform float time;
uniform vec4 color;
uniform vec2 intensity;
in vec2 v_uv;
in vec2 v_screen;
out vec4 fragColor;
void main() {
    vec4 t = texture(tex, v_uv);
    // Heat shimmer drifting along the screen, and a fast flicker.
    float slow = texture(noise, v_screen * 0.9 + vec2(0.0, -0.35 * time)).r;
    float fast = texture(noise, v_screen * 3.1 + vec2(1.7 * time, 0.6 * time)).g;
    float halo = t.a * (0.7 + 0.6 * slow);
    float core = t.r * (0.85 + 0.3 * fast);
    // The halo keeps the colour's hue however hot it is fed; the core burns
    // towards white, the more so the further the colour runs past 1.
    vec3 glow = 1.0 - exp(-color.rgb * halo * intensity.x);
    float peak = max(color.r, max(color.g, color.b));
    vec3 hot = mix(color.rgb, vec3(peak), 0.55) * core * intensity.y;
    vec3 light = glow + hot + vec3(max(peak * core * intensity.y - 1.0, 0.0) * 0.5);
    float alpha = clamp(color.a, 0.0, 1.0);
    fragColor = vec4(light, alpha);
}
