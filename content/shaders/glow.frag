// Shrinks the picture to a quarter and keeps only what glows, which the scene notes in its alpha.
in vec2 point;
out vec4 result;

uniform sampler2D picture;
// xy: one pixel of the picture.
uniform vec4 stride;

vec3 glowAt(vec2 offset)
{
    vec4 texel = texture(picture, point + offset * stride.xy);
    return texel.rgb * texel.a;
}

void main()
{
    result = vec4((glowAt(vec2(-1, -1)) + glowAt(vec2(1, -1)) + glowAt(vec2(-1, 1)) + glowAt(vec2(1, 1))) * 0.25, 1.0);
}
