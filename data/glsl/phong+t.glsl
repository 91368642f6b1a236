// Lit textured meshes (park, rocket, end): u_projection, u_modelview, light u_lightpos in eye space, opacity u_alpha; "tex" on unit 0.
#version 330
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texcoord;
uniform mat4 u_projection;
uniform mat4 u_modelview;
out vec3 v_eyePos;
out vec3 v_normal;
out vec2 v_uv;
void main() {
    vec4 eye = u_modelview * vec4(position, 1.0);
    v_eyePos = eye.xyz;
    // Meshes here are scaled uniformly, so the model-view's rotation part
    // carries the normals.
    v_normal = mat3(u_modelview) * normal;
    v_uv = texcoord;
    gl_Position = u_projection * eye;
}
//__FRAGMENT_SHADER__
#version 330
uniform sampler2D tex;
uniform vec3 u_lightpos;
uniform float u_alpha = 1.0;
in vec3 v_eyePos;
in vec3 v_normal;
in vec2 v_uv;
out vec4 fragColor;
void main() {
    vec4 base = texture(tex, v_uv);
    // A mesh without normals leaves slot 1 at zero: light its faces flat.
    vec3 n = dot(v_normal, v_normal) > 1e-8 ? normalize(v_normal)
                                             : normalize(cross(dFdx(v_eyePos), dFdy(v_eyePos)));
    vec3 l = normalize(u_lightpos - v_eyePos);
    vec3 v = normalize(-v_eyePos);
    // Two-sided, so open shapes stay lit from inside.
    if (dot(n, v) < 0.0) n = -n;
    float diffuse = max(dot(n, l), 0.0);
    float specular = pow(max(dot(reflect(-l, n), v), 0.0), 24.0);
    vec3 lit = base.rgb * (0.28 + 0.8 * diffuse) + vec3(0.35) * specular;
    fragColor = vec4(lit, base.a * u_alpha);
}
