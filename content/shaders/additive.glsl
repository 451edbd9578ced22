// Light added to what is behind it: flashes, fire, tracers and glows. Fog dims it instead of tinting it.
#queue 3100
#blend Additive
#depth Test
#cull None
#property Color _Color 1 1 1 1

varying vec3 v_color;
#ifdef TEXTURED
varying vec2 v_uv;
#endif

#ifdef VERTEX
void main() {
    vec4 position = WorldPosition();
    v_color = Premultiplied(a_color * _Color).rgb * (1.0 - clamp(FogDepth(position), 0.0, 1.0));
#ifdef TEXTURED
    v_uv = MainUV();
#endif
    gl_Position = u_viewProjection * position;
}
#else
void main() { o_color = vec4(v_color * MAIN_TEXEL(v_uv).rgb, 0.0); }
#endif
