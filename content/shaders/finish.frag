// The one full-size pass after the cameras: smooth edges, bloom, vintage and vignette.
in vec2 point;
out vec4 result;

uniform sampler2D picture;
uniform sampler2D glow;
// x: bloom, y: vignette, z: vintage.
uniform vec4 strength;
// xy: one pixel of the picture.
uniform vec4 stride;

vec3 smoothed()
{
    // Between pixels, each tap averages four. Their slope tells which way an edge runs, and the blur follows it.
    const vec3 luma = vec3(0.3, 0.55, 0.15);
    float a = dot(texture(picture, point + stride.xy * vec2(-0.5, -0.5)).rgb, luma);
    float b = dot(texture(picture, point + stride.xy * vec2(0.5, -0.5)).rgb, luma);
    float c = dot(texture(picture, point + stride.xy * vec2(-0.5, 0.5)).rgb, luma);
    float d = dot(texture(picture, point + stride.xy * vec2(0.5, 0.5)).rgb, luma);
    vec2 along = vec2(a + b - c - d, b + d - a - c);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -3.0, 3.0) * 0.3 * stride.xy;
    return 0.5 * (texture(picture, point + along).rgb + texture(picture, point - along).rgb);
}

void main()
{
    vec3 color = smoothed();
#ifdef BLOOM
    vec3 bloom = texture(glow, point).rgb * strength.x;
    color += bloom * (1.0 - 0.75 * color);
#endif

    float grey = dot(color, vec3(0.3, 0.55, 0.15));
    vec3 faded = mix(color, vec3(grey), 0.3) * vec3(0.98, 0.9, 0.74) + vec3(0.08, 0.05, 0.07);
    color = mix(color, faded, strength.z);

    vec2 centred = point * 2.0 - 1.0;
    float outward = dot(centred, centred) * 0.5;
    result = vec4(color * (1.0 - strength.y * outward * (0.4 + 0.8 * outward)), 1.0);
}
