// The graded sky with its sun and stars, wherever nothing else was drawn.
in vec2 point;
out vec4 result;

// From the centre of the picture to its right and upper edge.
uniform vec4 across;
uniform vec4 upward;
// x: alpha, y: how much glow adds to it.
uniform vec4 alphaMix;

#ifdef STARS
float star(vec3 direction)
{
    vec3 at = direction * 70.0;
    vec3 cell = floor(at);
    float luck = hash(cell);
    vec3 offset = at - cell - 0.25 - 0.5 * fract(luck * vec3(37.0, 91.0, 153.0));
    return max(1.0 - dot(offset, offset) * 30.0, 0.0) * max(luck * 4.0 - 2.6, 0.0);
}
#endif

void main()
{
    vec2 centred = point * 2.0 - 1.0;
    vec3 direction = normalize(forward + across.xyz * centred.x + upward.xyz * centred.y);
    vec3 sky = skyGrade(direction);
#ifdef STARS
    sky += star(direction) * stars * clamp(1.0 - brightest(sky) * 1.7, 0.0, 1.0) * clamp(direction.y * 6.0, 0.0, 1.0);
#endif

    float offSun = 1.0 - dot(direction, toSun);
    float risen = clamp(direction.y * 25.0, 0.0, 1.0) * sunDisc;
    float halo = risen * (0.75 / (1.0 + offSun * 260.0) + 0.25 / (1.0 + offSun * 14.0));
    float disc = risen * clamp((0.0007 - offSun) * 14000.0, 0.0, 1.0);
    vec3 sunColor = sqrt(sunLight);
    sky = mix(sky + max(1.0 - sky, 0.0) * min(sunColor, 1.0) * halo, sunColor * 0.5 + 0.7, disc);

    // A trace of noise hides the steps between shades.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5;
    result = vec4(sky + noise / 255.0, alphaMix.x + alphaMix.y * disc);
}
