// The interface: a texture, tinted by the vertex colour and blended over the picture with the opacity _Alpha.
#queue 3000
#blend Alpha
#depth Off
#cull None
#filter Mipmap
#property Float _Alpha 1

varying vec2 v_uv;
varying vec4 v_tint;

#ifdef VERTEX
void main() {
    v_uv = MainUV();
    v_tint = Premultiplied(a_color) * _Alpha;
    gl_Position = u_viewProjection * WorldPosition();
}
#else
void main() { o_color = SHARP_TEXEL(v_uv) * v_tint; }
#endif
