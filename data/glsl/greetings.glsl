// Outstorm's tiles and greeting lines, placed in clip space as given: "tex" the image on unit 0, "fade" its opacity.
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
    vec4 c = texture(tex, v_uv);
    fragColor = vec4(c.rgb, c.a * fade);
}
