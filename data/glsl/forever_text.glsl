// Forever text panel: u_matrix the view; "tex" holds the text (top quarter) and reveal masks (third, fourth quarters); the mask texel at texcoord + u_texOffset gates the text.
#version 330
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 texcoord;
uniform mat4 u_matrix;
uniform vec2 u_texOffset;
out vec2 v_uv;
out vec2 v_mask;
void main() {
    v_uv = texcoord;
    v_mask = texcoord + u_texOffset;
    gl_Position = u_matrix * vec4(position, 1.0);
}
//__FRAGMENT_SHADER__
#version 330
uniform sampler2D tex;
in vec2 v_uv;
in vec2 v_mask;
out vec4 fragColor;
void main() {
    vec4 text = texture(tex, v_uv);
    float gate = texture(tex, v_mask).r;
    fragColor = vec4(text.rgb, text.a * gate);
}
