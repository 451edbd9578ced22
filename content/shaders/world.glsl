// Scenery whose light is baked into its vertex colours. Flashes and torches brighten it.
#property Color _Color 1 1 1 1

varying vec3 v_color;
varying float v_fog;
#ifdef TEXTURED
varying vec2 v_uv;
#endif

#ifdef VERTEX
void main() {
    vec4 position = WorldPosition();
    vec3 baked = a_color.rgb * _Color.rgb;
    // The surface's own colour is lost in the baking; a little grey lets light show where it was baked black.
    v_color = baked + (baked + 0.12) * LocalLight(position.xyz, WorldNormal());
    v_fog = FogDepth(position);
#ifdef TEXTURED
    v_uv = MainUV();
#endif
    gl_Position = u_viewProjection * position;
}
#else
void main() { o_color = Fogged(vec4(v_color, 1.0) * MAIN_TEXEL(v_uv), v_fog); }
#endif
