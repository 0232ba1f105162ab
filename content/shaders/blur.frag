// Blurs along one direction, with a bright core and a long tail.
in vec2 point;
out vec4 result;

uniform sampler2D picture;
// xy: one step.
uniform vec4 stride;

vec4 pairAt(float steps)
{
    return texture(picture, point + stride.xy * steps) + texture(picture, point - stride.xy * steps);
}

void main()
{
    result = pairAt(0.45) * 0.25 + pairAt(1.6) * 0.135 + pairAt(3.4) * 0.075 + pairAt(5.4) * 0.04;
}
