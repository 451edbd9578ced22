// Put in front of every shader. A shader is compiled with VERTEX or FRAGMENT defined, with TEXTURED when there is
// a main texture, and with CUTOUT for that blend mode. Textures and results are premultiplied by their alpha.

precision highp float;

uniform vec3 u_fogColor;

#ifdef VERTEX
#define varying out

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform vec4 u_mainTextureTiling;  // scale in xy, offset in zw
uniform vec3 u_cameraPosition;
uniform vec4 u_fogPlane;  // its distance is 0 where the fog starts and 1 where it hides everything

uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_sunColor;
uniform vec3 u_toSun;
uniform vec3 u_probeColor;

const int MAX_LIGHTS = 4;
uniform int u_lightCount;
uniform vec4 u_lightPosition[MAX_LIGHTS];  // w is 1 / range^2
uniform vec3 u_lightColor[MAX_LIGHTS];
uniform vec4 u_lightCone[MAX_LIGHTS];  // against a direction from the light: 0 at the cone's edge, 1 in its core

vec4 WorldPosition() { return u_model * vec4(a_position, 1.0); }
vec3 WorldNormal() { return normalize(mat3(u_model) * a_normal); }
vec2 MainUV() { return a_uv * u_mainTextureTiling.xy + u_mainTextureTiling.zw; }
vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

// Clamp it per pixel: only unclamped does it interpolate correctly along a whole street's worth of triangle.
float FogDepth(vec4 position) { return dot(u_fogPlane, position); }

// What the Light components near this object add.
vec3 LocalLight(vec3 position, vec3 normal) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < u_lightCount; ++i) {
        vec3 offset = position - u_lightPosition[i].xyz;
        float distanceSquared = dot(offset, offset);
        vec3 direction = offset * inversesqrt(distanceSquared + 1e-4);
        float reach = max(1.0 - distanceSquared * u_lightPosition[i].w, 0.0);
        float cone = clamp(dot(u_lightCone[i], vec4(direction, 1.0)), 0.0, 1.0);
        // Wrapped, so that a flash held at the hip still shows on the road it grazes.
        float facing = clamp(0.4 - 0.6 * dot(normal, direction), 0.0, 1.0);
        sum += u_lightColor[i] * (reach * reach * cone * facing);
    }
    return sum;
}

#else
#define varying in

out vec4 o_color;

#ifdef TEXTURED
uniform sampler2D _MainTex;
#define MAIN_TEXEL(uv) texture(_MainTex, uv)
#define SHARP_TEXEL(uv) texture(_MainTex, uv, -0.7)  // leans towards the larger mipmap
#else
#define MAIN_TEXEL(uv) vec4(1.0)
#define SHARP_TEXEL(uv) vec4(1.0)
#endif

vec4 Fogged(vec4 color, float depth) {
#ifdef CUTOUT
    if (color.a < 0.5) discard;
    color /= color.a;
#endif
    return vec4(mix(color.rgb, u_fogColor * color.a, clamp(depth, 0.0, 1.0)), color.a);
}
#endif
