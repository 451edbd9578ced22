// Vertex colour times texture, as bright by night as by day. A _Fog below 1 shines through the haze.
#property Color _Color 1 1 1 1
#property Float _Fog 1

varying vec4 v_color;
varying float v_fog;
#ifdef TEXTURED
varying vec2 v_uv;
#endif

#ifdef VERTEX
void main() {
    vec4 position = WorldPosition();
    v_color = Premultiplied(a_color * _Color);
    v_fog = FogDepth(position) * _Fog;
#ifdef TEXTURED
    v_uv = MainUV();
#endif
    gl_Position = u_viewProjection * position;
}
#else
void main() { o_color = Fogged(v_color * MAIN_TEXEL(v_uv), v_fog); }
#endif
