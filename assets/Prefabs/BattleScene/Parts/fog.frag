VARYING vec4 paint;
VARYING float fog;

void MAIN()
{
    float thickness = clamp(fog, 0.0, 1.0);
    // What glows shines through all but the thickest fog.
    thickness *= mix(1.0, thickness * thickness, paint.a);
    FRAGCOLOR = vec4(mix(paint.rgb, fogColor, thickness), 1.0);
}
