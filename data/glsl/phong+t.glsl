// Textured Phong for lit meshes (the rocket draws with it; park and end create it): u_projection and u_modelview place the mesh, u_lightpos is the light in view space, u_alpha the opacity, "tex" the skin on unit 0.
#version 330
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texcoord;
uniform mat4 u_projection;
uniform mat4 u_modelview;
out vec3 v_position;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    vec4 p = u_modelview * vec4(position, 1.0);
    v_position = p.xyz;
    // The model-views here are rotations and translations, so the upper 3x3 turns normals too.
    v_normal = mat3(u_modelview) * normal;
    v_uv = texcoord;
    gl_Position = u_projection * p;
}
//__FRAGMENT_SHADER__
#version 330
uniform sampler2D tex;
uniform vec3 u_lightpos;
uniform float u_alpha = 1.0;
in vec3 v_position;
in vec3 v_normal;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 base = texture(tex, v_uv);
    vec3 n = normalize(v_normal);
    vec3 toEye = normalize(-v_position);
    if (dot(n, toEye) < 0.0) n = -n;  // thin parts seen from behind
    vec3 toLight = normalize(u_lightpos - v_position);
    float diffuse = max(dot(n, toLight), 0.0);
    float specular = pow(max(dot(reflect(-toLight, n), toEye), 0.0), 24.0);
    float rim = pow(1.0 - max(dot(n, toEye), 0.0), 3.0);
    vec3 lit = base.rgb * (0.28 + 0.85 * diffuse) + vec3(0.55) * specular + vec3(0.25, 0.4, 0.5) * rim;
    fragColor = vec4(lit, base.a * u_alpha);
}
