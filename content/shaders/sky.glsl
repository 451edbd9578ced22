// Unfogged and behind everything, however large or small the mesh is. It is drawn after the solid world, so only the
// pixels that show are shaded. It has no depth of its own: later triangles cover earlier ones.
#queue 2400
#depth Test
#cull None
#property Color _Color 1 1 1 1

varying vec4 v_color;
#ifdef TEXTURED
varying vec2 v_uv;
#endif

#ifdef VERTEX
void main() {
    v_color = Premultiplied(a_color * _Color);
#ifdef TEXTURED
    v_uv = MainUV();
#endif
    gl_Position = u_viewProjection * WorldPosition();
    gl_Position.z = gl_Position.w * 0.999999;
}
#else
void main() { o_color = v_color * MAIN_TEXEL(v_uv); }
#endif
