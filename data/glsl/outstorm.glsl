// Outstorm's full-screen storm: resolution (viewport px), time (s); layers (spiral layers, 1-3), colorDetail (colour steps), variance (turbulence), colorFactor (night to full colour), blockSize (mosaic px), origin (eye shift), flatness (depth, 1 = deep), alpha (fade, limited to 0..1 here).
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
uniform vec2 resolution;
uniform float time;
uniform float layers;
uniform float colorDetail;
uniform float variance;
uniform float colorFactor;
uniform float blockSize;
uniform float origin;
uniform float flatness;
uniform float alpha;
in vec2 v_uv;
out vec4 fragColor;

// Spiral arms around the eye, one set per layer; the fractional last layer fades in.
float storm(vec2 q, float r, float a) {
    float field = 0.0;
    float total = 0.0;
    float twist = 3.5 * flatness * log(r + 0.03);
    for (int i = 0; i < 4; ++i) {
        float w = clamp(layers - float(i), 0.0, 1.0);
        if (w <= 0.0) break;
        float fi = float(i);
        vec2 s = q * (2.2 + 1.9 * fi);
        vec2 gust = vec2(sin(s.y * 1.3 + time * 1.1 + fi * 2.1), cos(s.x * 1.7 - time * 0.8 + fi * 1.3));
        s += variance * 0.9 * gust;
        float arm = sin(a * (3.0 + fi) + twist * (1.0 + 0.5 * fi) - time * (0.7 + 0.3 * fi) + (s.x - s.y) * 0.7);
        field += w * (0.5 + 0.5 * arm);
        total += w;
    }
    return field / total;
}

vec3 nightColour(float v) {
    vec3 c = mix(vec3(0.01, 0.05, 0.1), vec3(0.102, 0.604, 0.839), smoothstep(0.15, 0.7, v));
    return mix(c, vec3(0.694, 0.91, 0.988), smoothstep(0.72, 1.0, v));
}

vec3 stormColour(float v) {
    vec3 c = 0.5 + 0.5 * cos(6.2831853 * (vec3(0.95, 0.8, 0.62) * v + vec3(0.02, 0.35, 0.62)) + time * 0.15);
    return c * c * 1.1;
}

void main() {
    vec2 pixel = vec2(v_uv.x, 1.0 - v_uv.y) * resolution;
    vec2 block = floor(pixel / blockSize);
    vec2 inBlock = (pixel - block * blockSize) / blockSize;
    pixel = (block + 0.5) * blockSize;
    vec2 p = (pixel - 0.5 * resolution) / resolution.y;
    vec2 eye = vec2(-0.55, 0.18) * origin + 0.06 * variance * vec2(sin(time * 0.7), cos(time * 0.5));
    vec2 q = p - eye;
    float r = length(q);
    float a = atan(q.y, q.x);
    float field = storm(q, r, a);
    field = mix(field, 1.0, 0.7 * flatness * exp(-r * 5.0));
    field = mix(0.45, field, flatness);
    float level = floor(field * colorDetail + 0.5) / colorDetail;
    vec3 colour = mix(nightColour(level), stormColour(level), colorFactor);
    // Larger blocks read as bevelled mosaic stones.
    float bevel = smoothstep(1.5, 10.0, blockSize) * (0.18 * (inBlock.x - inBlock.y));
    colour *= 1.0 + bevel;
    colour *= 1.0 - 0.35 * flatness * smoothstep(0.4, 1.1, length(p));
    fragColor = vec4(colour * clamp(alpha, 0.0, 1.0), 1.0);
}
