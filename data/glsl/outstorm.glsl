// Outstorm's full-screen storm: resolution (viewport px), time (s); layers (spiral layers, 1-3), colorDetail (colour steps), variance (turbulence), colorFactor (night to full colour), blockSize (mosaic px), origin (eye shift), flatness (1 = full storm, towards 0 calm and flat), alpha (fade, limited to 0..1 here).
#version 330
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 texcoord;
uniform float time;
uniform float variance;
uniform float origin;
out vec2 v_uv;
flat out vec2 v_eye;
void main() {
    v_uv = texcoord;
    // The storm's eye drifts with the turbulence and moves aside as the colour comes.
    v_eye = vec2(-0.55, 0.18) * origin + 0.06 * variance * vec2(sin(time * 0.7), cos(time * 0.5));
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
flat in vec2 v_eye;
out vec4 fragColor;

// A cosine from a smoothed triangle wave: within a percent of cos(x) and far
// cheaper on a software rasteriser than the real one.
vec2 wave(vec2 x) {
    vec2 t = abs(fract(x * 0.15915494) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

// Wind bands, one set per layer, bent by gusts; the fractional last layer
// fades in. Kept to a few sines per layer so the software rasteriser keeps up.
float storm(vec2 q) {
    float field = 0.0;
    float total = 0.0;
    // Layers past the count have no weight and would add exactly nothing; a
    // loop bound the compiler cannot unroll really skips them.
    int count = int(clamp(ceil(layers), 1.0, 3.0));
    for (int i = 0; i < count; ++i) {
        float w = clamp(layers - float(i), 0.0, 1.0);
        float fi = float(i);
        vec2 s = q * (2.6 + 2.1 * fi);
        s += variance * 0.8 * wave(s.yx * vec2(1.3, 1.7) + vec2(time * 1.1 + fi * 2.1, 1.3 * fi - time * 0.8));
        float band = wave(vec2(s.x * (1.0 + 0.3 * fi) - s.y * 0.6 - time * (0.9 + 0.3 * fi) + fi)).x;
        field += w * (0.5 + 0.5 * band);
        total += w;
    }
    return field / total;
}

vec3 nightColour(float v) {
    vec3 c = mix(vec3(0.01, 0.05, 0.1), vec3(0.102, 0.604, 0.839), smoothstep(0.15, 0.7, v));
    return mix(c, vec3(0.694, 0.91, 0.988), smoothstep(0.72, 1.0, v));
}

// The storm in full colour: night blue through hot pink and fire orange to a
// yellow-white crest, the hues drifting slowly along the bands.
vec3 stormColour(float v) {
    float h = fract(v * 0.9 + time * 0.04);
    vec3 c = mix(vec3(0.03, 0.04, 0.16), vec3(0.86, 0.1, 0.34), clamp(h * 3.3, 0.0, 1.0));
    c = mix(c, vec3(1.0, 0.52, 0.08), clamp((h - 0.3) * 4.0, 0.0, 1.0));
    c = mix(c, vec3(1.0, 0.93, 0.62), clamp((h - 0.55) * 5.0, 0.0, 1.0));
    return mix(c, vec3(0.102, 0.604, 0.839), clamp((h - 0.75) * 4.0, 0.0, 1.0));
}

void main() {
    vec2 pixel = vec2(v_uv.x, 1.0 - v_uv.y) * resolution;
    vec2 block = floor(pixel / blockSize);
    vec2 inBlock = (pixel - block * blockSize) / blockSize;
    pixel = (block + 0.5) * blockSize;
    vec2 p = (pixel - 0.5 * resolution) / resolution.y;
    vec2 q = p - v_eye;
    float r2 = dot(q, q);
    // The vortex: the nearer the eye, the further the field is wound round it.
    float wind = flatness * 1.0 / (0.12 + r2) - time * 0.4;
    vec2 cs = wave(vec2(wind, wind - 1.5707963));
    q = vec2(cs.x * q.x - cs.y * q.y, cs.y * q.x + cs.x * q.y);
    float field = storm(q);
    field = mix(field, 1.0, 0.7 * flatness / (1.0 + 40.0 * r2));
    field = mix(0.45, field, flatness);
    float level = floor(field * colorDetail + 0.5) / colorDetail;
    vec3 colour = colorFactor < 1.0 ? nightColour(level) : vec3(0.0);
    if (colorFactor > 0.0) colour = mix(colour, stormColour(level), colorFactor);
    // As the storm flattens out it settles into a calm night blue.
    colour = mix(vec3(0.02, 0.09, 0.22), colour, flatness);
    // Larger blocks read as bevelled mosaic stones.
    float bevel = clamp((blockSize - 1.5) / 8.5, 0.0, 1.0) * (0.18 * (inBlock.x - inBlock.y));
    float vignette = 1.0 - 0.35 * flatness * clamp(dot(p, p) - 0.2, 0.0, 1.0);
    fragColor = vec4(colour * ((1.0 + bevel) * vignette * clamp(alpha, 0.0, 1.0)), 1.0);
}
