// The one full-size pass after the cameras: smooth edges, bloom, vintage and vignette. GRADED is on when vintage or
// vignette has a strength; off, the picture is the same without their maths, a quarter of the pass.
in vec2 point;
out vec4 result;

uniform sampler2D picture;
uniform sampler2D glow;
// x: bloom, y: vignette, z: vintage.
uniform vec4 strength;
// xy: the picture's last pixel.
uniform vec4 corner;

// A pixel reads neighbours up to two away. INSIDE draws those that are at least that far from the border, whose
// neighbours all lie in the picture; by the border a neighbour outside it is the nearest pixel inside.
vec3 pixelAt(ivec2 at)
{
#ifdef INSIDE
    return texelFetch(picture, at, 0).rgb;
#else
    return texelFetch(picture, clamp(at, ivec2(0), ivec2(corner.xy)), 0).rgb;
#endif
}

// A neighbour at a fixed step; read with the step as a constant, it costs a little less.
#ifdef INSIDE
#define NEAR(dx, dy) texelFetchOffset(picture, at, 0, ivec2(dx, dy)).rgb
#else
#define NEAR(dx, dy) pixelAt(at + ivec2(dx, dy))
#endif

// Blurs along edges, which turns their steps into ramps. Plain fetches cost a fraction of filtered reads.
vec3 smoothed()
{
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec3 middle = pixelAt(at);
    vec3 left = NEAR(-1, 0) - middle;
    vec3 right = NEAR(1, 0) - middle;
    vec3 below = NEAR(0, -1) - middle;
    vec3 above = NEAR(0, 1) - middle;
    float sideways = abs(left.r + left.g) + abs(right.r + right.g);
    float upwards = abs(below.r + below.g) + abs(above.r + above.g);

    ivec2 along = upwards > sideways ? ivec2(2, 0) : ivec2(0, 2);
    vec3 further = pixelAt(at + along) + pixelAt(at - along) - 2.0 * middle;
    float sum = sideways + upwards + 0.02;
    vec3 nearby = (left + right) * upwards + (below + above) * sideways;
    return middle + (nearby * 0.3 + further * (0.18 * abs(upwards - sideways))) / sum;
}

void main()
{
    vec3 color = smoothed();
#ifdef BLOOM
    vec3 bloom = texture(glow, point).rgb * strength.x;
    color += bloom * (1.0 - 0.75 * color);
#endif

#ifdef GRADED
    float grey = dot(color, vec3(0.3, 0.55, 0.15));
    vec3 faded = mix(color, vec3(grey), 0.3) * vec3(0.98, 0.9, 0.74) + vec3(0.08, 0.05, 0.07);
    color = mix(color, faded, strength.z);

    vec2 centred = point * 2.0 - 1.0;
    float outward = dot(centred, centred) * 0.5;
    color *= 1.0 - strength.y * outward * (0.25 + 0.75 * outward);
#endif
    result = vec4(color, 1.0);
}
