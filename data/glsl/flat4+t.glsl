// Park blot: clip-space positions (4 floats) through u_matrix (the identity) showing "tex" (unit 0); u_modelview/u_projection unused.
#version 330
layout(location = 0) in vec4 position;
layout(location = 2) in vec2 texcoord;
uniform mat4 u_matrix;
out vec2 v_uv;
void main() {
    v_uv = texcoord;
    gl_Position = u_matrix * position;
}
//__FRAGMENT_SHADER__
#version 330
uniform sampler2D tex;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    // Coordinates past the picture's edge lie off screen once the blot has
    // landed; before that the picture's border fades out softly there
    // instead of repeating or ending in a hard line.
    vec2 outside = max(max(-v_uv, v_uv - 1.0), 0.0);
    float keep = 1.0 - smoothstep(0.0, 0.05, max(outside.x, outside.y));
    vec4 c = texture(tex, clamp(v_uv, 0.0, 1.0));
    fragColor = vec4(c.rgb, c.a * keep);
}
