// Picture shadows and ink spots: colour u_color at opacity tex.r * u_factor + u_offset; "tex" on unit 0, u_matrix places the quad.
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
uniform vec3 u_color;
uniform float u_factor;
uniform float u_offset;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    float a = clamp(texture(tex, v_uv).r * u_factor + u_offset, 0.0, 1.0);
    fragColor = vec4(u_color, a);
}
