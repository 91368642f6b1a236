// Ink paper: warm sheet tinted by u_color at opacity u_alpha; grain turned by u_papermat, sized by u_scale, never darker than u_offset.
#version 330
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 texcoord;
out vec2 v_ndc;
out vec2 v_uv;
void main() {
    v_ndc = position.xy;
    v_uv = texcoord;
    gl_Position = vec4(position, 1.0);
}
//__FRAGMENT_SHADER__
#version 330
uniform mat2 u_papermat;
uniform vec4 u_color;
uniform float u_offset;
uniform float u_scale;
uniform float u_alpha;
in vec2 v_ndc;
in vec2 v_uv;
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
// Cloudy pulp, fine tooth and long fibres along the turned paper axis, at p,
// the screen position in paper units (turned, aspect-corrected, scaled). The
// combine program uses the same pattern so ink soaks the same fibres.
float paperGrain(vec2 p) {
    float cloud = vnoise(p * 3.8);
    float tooth = hash(floor(p * 265.0));
    float fibre = vnoise(vec2(p.x * 4.4, p.y * 101.0));
    return cloud * 0.45 + tooth * 0.3 + fibre * 0.25;
}

void main() {
    float grain = paperGrain(u_papermat * (v_ndc * vec2(1.7777778, 1.0)) * u_scale);
    float shade = mix(u_offset, 1.0, 0.72 + 0.28 * grain);
    // A little light falls off towards the sheet's corners.
    vec2 c = v_uv - 0.5;
    float vignette = 1.0 - dot(c, c) * 0.32;
    vec3 paper = vec3(0.965, 0.937, 0.872) * u_color.rgb * shade * vignette;
    fragColor = vec4(paper, u_alpha * u_color.a);
}
