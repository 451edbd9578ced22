// Figures and props: lit by the environment, the light probes and nearby lights.
// _IllumColor glows wherever _IllumTex, a second palette, is bright. _RimColor outlines the shape against the dark.
#property Color _Color 1 1 1 1
#property Color _IllumColor 0 0 0 1
#property Color _RimColor 0 0 0 1
#property Texture _IllumTex

varying vec4 v_light;
varying vec3 v_glow;
varying float v_fog;
#ifdef TEXTURED
varying vec2 v_uv;
#endif

#ifdef VERTEX
void main() {
    vec4 position = WorldPosition();
    vec3 normal = WorldNormal();
    float up = normal.y * 0.5 + 0.5;
    vec3 light = mix(u_ambientGround, u_ambientSky, up) + u_sunColor * max(dot(normal, u_toSun), 0.0) +
                 u_probeColor * (0.4 + 0.6 * up) + LocalLight(position.xyz, normal);
    float rim = 1.0 - abs(dot(normal, normalize(u_cameraPosition - position.xyz)));

    v_light = Premultiplied(vec4(light, 1.0) * a_color * _Color);
    v_glow = _IllumColor.rgb * textureLod(_IllumTex, MainUV(), 0.0).rgb + _RimColor.rgb * (rim * rim * rim);
    v_fog = FogDepth(position);
#ifdef TEXTURED
    v_uv = MainUV();
#endif
    gl_Position = u_viewProjection * position;
}
#else
void main() { o_color = Fogged(v_light * MAIN_TEXEL(v_uv) + vec4(v_glow, 0.0), v_fog); }
#endif
