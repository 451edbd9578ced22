// The interface: a texture blended over the picture with the opacity _Alpha.
#queue 3000
#blend Alpha
#depth Off
#cull None
#property Float _Alpha 1

varying vec2 v_uv;

#ifdef VERTEX
void main() {
    v_uv = MainUV();
    gl_Position = u_viewProjection * WorldPosition();
}
#else
void main() { o_color = MAIN_TEXEL(v_uv) * _Alpha; }
#endif
