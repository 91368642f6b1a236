// Ink blots: mask fBlot (unit 0) becomes ink between thresholds u_black..u_white (mask scaled by u_blotscale), grain strength u_paperscale turned by u_papermat; text tOverlay (unit 1) at weight u_ovlscale through u_ovlmat; u_matrix places the quad.
#version 330
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 texcoord;
uniform mat4 u_matrix;
out vec2 v_uv;
out vec2 v_ndc;
void main() {
    v_uv = texcoord;
    gl_Position = u_matrix * vec4(position, 1.0);
    v_ndc = gl_Position.xy;
}
//__FRAGMENT_SHADER__
#version 330
uniform sampler2D fBlot;
uniform sampler2D tOverlay;
uniform float u_paperscale;
uniform float u_blotscale;
uniform float u_ovlscale;
uniform float u_black;
uniform float u_white;
uniform mat2 u_papermat;
uniform mat2 u_ovlmat;
in vec2 v_uv;
in vec2 v_ndc;
out vec4 fragColor;

float hash(vec2 p) {
    p = fract(p * vec2(0.1031, 0.1030));
    p += dot(p, p.yx + 33.33);
    return fract((p.x + p.y) * p.x);
}
float vnoise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}
// The background's grain at p, the screen position in paper units.
float paperGrain(vec2 p) {
    float cloud = vnoise(p * 3.8);
    float tooth = hash(floor(p * 265.0));
    float fibre = vnoise(vec2(p.x * 4.4, p.y * 101.0));
    return cloud * 0.45 + tooth * 0.3 + fibre * 0.25;
}

void main() {
    // Spots reaching past the mask's border would end in a straight cut, and
    // where they have filled the mask a fade parallel to the border still
    // draws one. The fade follows a rounded outline instead, wavering with a
    // slow noise, so ink that reaches the border ends in an uneven, curved rim.
    vec2 border = min(v_uv, 1.0 - v_uv) * vec2(2.0, 1.0);
    float inset = min(min(border.x, border.y), 0.3 - length(max(vec2(0.3) - border, 0.0)));
    float waver = (vnoise(v_uv * vec2(10.0, 5.0)) - 0.5) * 0.12;
    float thin = smoothstep(0.0, 0.07, inset + waver);
    float mask = texture(fBlot, v_uv).r * u_blotscale * thin;
    vec2 o = u_ovlmat * (v_uv - 0.5) + 0.5;
    // Most of the quad is bare paper: leave it before the costly part.
    if (mask < u_black - 0.25 && (u_ovlscale <= 0.0 || any(lessThan(o, vec2(0.0))) || any(greaterThan(o, vec2(1.0))))) discard;
    // The same grain as the paper beneath (its scale is 1.585), so the ink
    // soaks the very fibres the sheet shows.
    float grain = paperGrain(u_papermat * (v_ndc * vec2(1.7777778, 1.0)) * 1.585);
    // The fibres wick the ink: the edge threshold wanders with the grain.
    float m = mask + (grain - 0.5) * u_paperscale * 0.35;
    float body = smoothstep(u_black - 0.015, u_white + 0.015, m);
    // A pale bleed just outside the edge, where the paper drank the water.
    float bleed = smoothstep(u_black - 0.2, u_black, m) * (1.0 - body) * 0.22;
    // Wet ink pools at the rim; inside it dries a shade lighter and mottled.
    float inner = smoothstep(u_white, u_white + 0.3, m);
    vec3 rim = vec3(0.015, 0.02, 0.045);
    vec3 pool = vec3(0.07, 0.085, 0.13) * (1.0 - u_paperscale + u_paperscale * 2.0 * grain);
    vec3 ink = mix(rim, pool, inner);
    vec3 wash = vec3(0.32, 0.36, 0.45);
    float a = body + bleed;
    vec3 col = mix(wash, ink, body / max(a, 1e-4));

    // The words: dark ink on the paper, paper-light where they cross the blot.
    vec2 inside = step(vec2(0.0), o) * step(o, vec2(1.0));
    vec4 t = texture(tOverlay, clamp(o, 0.0, 1.0));
    float words = t.a * t.r * inside.x * inside.y * u_ovlscale;
    vec3 paper = vec3(0.965, 0.937, 0.872);
    vec3 letter = mix(vec3(0.03, 0.035, 0.07), paper, body);
    col = mix(col, letter, words);
    a = a + words * (1.0 - a);
    fragColor = vec4(col, a);
}
