// Lit textured meshes (park set, rocket): u_projection, u_modelview, u_lightpos (eye space), u_alpha opacity, "tex" on unit 0.
#version 330
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texcoord;
uniform mat4 u_projection;
uniform mat4 u_modelview;
out vec2 v_uv;
out vec3 v_normal;
out vec3 v_eye;
void main() {
    vec4 eye = u_modelview * vec4(position, 1.0);
    v_uv = texcoord;
    v_normal = mat3(u_modelview) * normal;
    v_eye = eye.xyz;
    gl_Position = u_projection * eye;
}
//__FRAGMENT_SHADER__
#version 330
uniform sampler2D tex;
uniform vec3 u_lightpos;
uniform float u_alpha = 1.0;
in vec2 v_uv;
in vec3 v_normal;
in vec3 v_eye;
out vec4 fragColor;
void main() {
    vec4 c = texture(tex, v_uv);
    vec3 n = normalize(v_normal);
    vec3 l = normalize(u_lightpos - v_eye);
    vec3 v = normalize(-v_eye);
    float diffuse = max(dot(n, l), 0.0);
    float specular = pow(max(dot(reflect(-l, n), v), 0.0), 24.0);
    vec3 rgb = c.rgb * (0.3 + 0.7 * diffuse) + vec3(0.35 * specular);
    fragColor = vec4(rgb, c.a * u_alpha);
}
