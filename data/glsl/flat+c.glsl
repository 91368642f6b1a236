// Forever emblem: u_matrix places slot-0 positions; slot-3 vertex colours drawn at opacity u_alpha.
#version 330
layout(location = 0) in vec3 position;
layout(location = 3) in vec4 color;
uniform mat4 u_matrix;
out vec4 v_color;
void main() {
    v_color = color;
    gl_Position = u_matrix * vec4(position, 1.0);
}
//__FRAGMENT_SHADER__
#version 330
uniform float u_alpha;
in vec4 v_color;
out vec4 fragColor;
void main() {
    fragColor = vec4(v_color.rgb, v_color.a * u_alpha);
}
