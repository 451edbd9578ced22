// The interface inside a scrolling band, fading out above and below it. In screen heights from the top, _FadeEdges
// holds where the fade-in starts, its slope, where the fade-out starts and its slope.
#queue 3000
#blend Alpha
#depth Off
#cull None
#filter Mipmap
#property Float _Alpha 1
#property Vector _FadeEdges -1 1 1 1

varying vec2 v_uv;
varying vec4 v_tint;
varying vec2 v_fade;

#ifdef VERTEX
void main() {
    v_uv = MainUV();
    v_tint = Premultiplied(a_color) * _Alpha;
    gl_Position = u_viewProjection * WorldPosition();
    float fromTop = 0.5 - 0.5 * gl_Position.y / gl_Position.w;
    v_fade = vec2((fromTop - _FadeEdges.x) * _FadeEdges.y, 1.0 - (fromTop - _FadeEdges.z) * _FadeEdges.w);
}
#else
void main() { o_color = SHARP_TEXEL(v_uv) * v_tint * clamp(min(v_fade.x, v_fade.y), 0.0, 1.0); }
#endif
