// Shared textured quad: the splash and the scenes' images. "tex" on unit 0; u_alpha scales its alpha (1 when never set).
#version 330
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 texcoord;
uniform mat4 u_matrix;
out vec2 v_uv;
void main() {
    v_uv = texcoord;
    gl_Position = u_matrix * vec4(position, 1.0);
}
//__FRAGMENT_SHADER__
#version 330
uniform sampler2D tex;
uniform float u_alpha = 1.0;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 c = texture(tex, v_uv);
    fragColor = vec4(c.rgb, c.a * u_alpha);
}
