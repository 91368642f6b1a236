// Pictures backdrop: clip-space quad; u_color1 at the top edge, u_color2 at the bottom (RGBA, 0..1), no matrix.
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
uniform vec4 u_color1;
uniform vec4 u_color2;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    // A sky: the light colour high up easing into the deep one, a soft glow
    // above the middle and darker corners, dithered so the ramp never bands.
    float ramp = smoothstep(0.0, 1.0, v_uv.y);
    vec4 sky = mix(u_color1, u_color2, ramp);
    vec2 p = v_uv - vec2(0.5, 0.38);
    float glow = exp(-dot(p * vec2(1.2, 2.2), p * vec2(1.2, 2.2)) * 3.0);
    vec2 q = v_uv - 0.5;
    float vignette = 1.0 - 0.55 * dot(q, q) * 2.0;
    vec3 colour = sky.rgb * (vignette + 0.18 * glow);
    // Interleaved gradient noise: a dither without a sine per pixel.
    float grain = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5;
    fragColor = vec4(colour + grain / 255.0, 1.0);
}
