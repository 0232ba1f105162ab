// Places every mesh. Exactly one of LIT, UNLIT, RIM, WATER and DEPTH is defined; GROUND comes with LIT.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 uv;
// Per instance: the rows of its pose, and its colour.
layout(location = 4) in vec4 poseX;
layout(location = 5) in vec4 poseY;
layout(location = 6) in vec4 poseZ;
layout(location = 7) in vec4 tint;

// x: the least sway of any vertex, y: sway factor, z: wave height, w: glow.
uniform vec4 motion;
// xy: tiling, zw: offset.
uniform vec4 placement;

#ifndef DEPTH
out vec4 color;
// w: glow.
out vec4 place;
#endif
#if defined(LIT) || defined(WATER)
// rgb: ambient light, a: how squarely the sun falls.
out vec4 light;
#endif
#if defined(RIM) || LAMPS > 0
out vec3 facing;
#endif
#ifdef SHADOWED
out vec3 shadowPoint;
#endif
#ifdef TEXTURED
out vec2 texturePoint;
#endif
#ifdef DISSOLVE
out vec3 grain;
#endif

vec3 worldNormal()
{
    // The cofactors keep normals upright under uneven scale; the determinant turns them back in a mirror.
    vec3 x = cross(poseY.xyz, poseZ.xyz);
    vec3 n = vec3(dot(x, normal), dot(cross(poseZ.xyz, poseX.xyz), normal), dot(cross(poseX.xyz, poseY.xyz), normal));
    return n * (inversesqrt(dot(n, n) + 1e-30) * (dot(x, poseX.xyz) < 0.0 ? -1.0 : 1.0));
}

void main()
{
    vec4 local = vec4(position, 1.0);
    vec3 p = vec3(dot(poseX, local), dot(poseY, local), dot(poseZ, local));
    vec3 world = p + eye;
    float glow = motion.w;

#ifdef LIT
    vec2 gust = wave(windPhase * vec4(1.0, 1.7, 0, 0) - world.x * vec4(0.031, 0.11, 0, 0) - world.z * vec4(0.023, -0.09, 0, 0)).xy;
    p.xz += vec2(gust.x + 0.3 * gust.y, 0.5 * gust.y) * (max(uv.y, motion.x) * motion.y * windReach);
    glow += uv.x;
#endif
#ifdef WATER
    vec2 swell = wave(time * vec4(0.17, 0.23, 0, 0) + world.x * vec4(0.07, -0.03, 0, 0) + world.z * vec4(0.02, 0.09, 0, 0)).xy;
    p.y += (swell.x + swell.y) * 0.5 * motion.z;
#endif
    gl_Position = toClip * vec4(p, 1.0);

#ifndef DEPTH
    color = vertexColor * tint;
    place = vec4(p, glow);
    vec3 n = worldNormal();
#endif
#if defined(LIT) || defined(WATER)
    float sunward = dot(n, toSun);
    vec3 ambient = mix(ambientAround, n.y > 0.0 ? ambientAbove : ambientBelow, abs(n.y));
    // Sides differ a little even in the shade, so that facets never melt together.
    ambient *= 1.0 + 0.22 * sunward + 0.16 * (n.x * toSun.z - n.z * toSun.x);
    light = vec4(ambient, max(sunward, 0.0));
#endif
#if defined(RIM) || LAMPS > 0
    facing = n;
#endif
#ifdef SHADOWED
    shadowPoint = (toShadow * vec4(p + n * shadowTexel, 1.0)).xyz;
#endif
#ifdef TEXTURED
    texturePoint = uv * placement.xy + placement.zw;
#endif
#ifdef DISSOLVE
    grain = position * length(vec3(poseX.x, poseY.x, poseZ.x));
#endif
}
