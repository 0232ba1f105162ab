// Goes in front of every shader. Positions are measured from the eye, so they stay exact far from the origin.
precision highp float;

// The same layout as SceneUniforms. Light is linear, so that it adds up; colours are as the screen shows them.
layout(std140) uniform Scene {
    mat4 toClip;
    mat4 toShadow;
    vec3 eye;
    float time;
    vec3 forward;
    float orthographic;
    vec3 toSun;
    float sunDisc;
    vec3 sunLight;
    float stars;
    vec3 ambientAbove;
    float windPhase;
    vec3 ambientAround;
    float windReach;
    vec3 ambientBelow;
    float fogScale;
    vec3 fogColor;
    float fogOffset;
    vec3 skyColor;
    float shadowFadeScale;
    vec3 sunHaze;
    float shadowLift;
    vec2 shadowFocus;
    float fogMost;
};

float brightest(vec3 color)
{
    return max(color.r, max(color.g, color.b));
}

// A triangle wave, -1..1, of period 1.
vec2 zigzag(vec2 x)
{
    return abs(fract(x) - 0.5) * 4.0 - 1.0;
}

// Nearly a cosine of period 1, and much cheaper.
vec2 wave(vec2 x)
{
    vec2 z = zigzag(x);
    return z * (1.5 - 0.5 * z * z);
}

// 0..1, the same for the same cell.
float hash(vec3 cell)
{
    vec3 p = fract(cell * 0.1031);
    p += dot(p, p.zyx + 31.32);
    return fract((p.x + p.y) * p.z);
}

float sunNearness(vec3 direction)
{
    float sunward = max(dot(direction, toSun), 0.0);
    sunward *= sunward;
    return sunward * sunward;
}

// The air's own colour: warmer towards the sun.
vec3 haze(float nearSun)
{
    return fogColor + sunHaze * nearSun;
}

// The sky without its sun and stars.
vec3 skyGrade(vec3 direction)
{
    float low = 1.0 - clamp(direction.y, 0.0, 1.0);
    low *= low;
    low *= low;
    // Light is let in faster than it is taken away; an even blend of opposite hues would pass through grey.
    vec3 change = haze(sunNearness(direction)) - skyColor;
    return skyColor + max(change, 0.0) * (low * (1.45 - 0.45 * low)) + min(change, 0.0) * (low * low)
        + skyColor * (0.5 * low * (1.0 - low));
}
