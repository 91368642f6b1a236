// Cubewall scene, one row of the credits along the bottom: "tex" = the credits image (unit 0, three rows); "fade" = progress through the row's showing, 0..2 (wipes in from the left, fades out at the end).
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
uniform sampler2D tex;
uniform float fade;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    // Before the first row the rectangle lies above the image: show nothing.
    if (v_uv.y < 0.0) discard;
    float wipeIn = clamp((fade - 0.3 * v_uv.x) / 0.2, 0.0, 1.0);
    float fadeOut = clamp((2.0 - fade) / 0.25, 0.0, 1.0);
    vec4 c = texture(tex, v_uv);
    fragColor = vec4(c.rgb, c.a * wipeIn * fadeOut);
}
