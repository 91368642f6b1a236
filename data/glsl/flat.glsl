// Shared flat colour: the loading bands. u_matrix places slot-0 positions; every fragment is u_color.
#version 330
layout(location = 0) in vec3 position;
uniform mat4 u_matrix;
void main() {
    gl_Position = u_matrix * vec4(position, 1.0);
}
//__FRAGMENT_SHADER__
#version 330
uniform vec4 u_color;
out vec4 fragColor;
void main() {
    fragColor = u_color;
}
