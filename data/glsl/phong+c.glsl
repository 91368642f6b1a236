// Pictures lines: u_matrix = projection * modelview, u_modelview and u_projection apart, u_lightpos in view space, u_alpha the opacity of the lit vertex colours.
#version 330
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 color;
uniform mat4 u_matrix;
uniform mat4 u_modelview;
uniform mat4 u_projection;
out vec3 v_view;
out vec3 v_normal;
out vec4 v_color;
out float v_distance;
void main() {
    vec4 view = u_modelview * vec4(position, 1.0);
    v_view = view.xyz;
    v_normal = mat3(u_modelview) * normal;
    v_color = color;
    // Clip w of a perspective projection is the distance in front of the eye.
    v_distance = (u_projection * view).w;
    gl_Position = u_matrix * vec4(position, 1.0);
}
//__FRAGMENT_SHADER__
#version 330
uniform vec3 u_lightpos;
uniform float u_alpha;
in vec3 v_view;
in vec3 v_normal;
in vec4 v_color;
in float v_distance;
out vec4 fragColor;
void main() {
    vec3 n = normalize(v_normal);
    vec3 l = normalize(u_lightpos - v_view);
    vec3 e = normalize(-v_view);
    float diffuse = max(dot(n, l), 0.0);
    float specular = pow(max(dot(reflect(-l, n), e), 0.0), 24.0);
    float rim = pow(1.0 - max(dot(n, e), 0.0), 3.0);
    vec3 lit = v_color.rgb * (0.35 + 0.75 * diffuse) + vec3(0.9) * specular + v_color.rgb * rim * 0.5;
    // Lines far back sink a little into the night.
    float haze = clamp((v_distance - 1.0) / 8.0, 0.0, 0.35);
    lit = mix(lit, vec3(0.10, 0.45, 0.65), haze);
    fragColor = vec4(lit, v_color.a * u_alpha);
}
