VARYING vec4 paint;
VARYING float fog;

void MAIN()
{
    vec4 world = MODEL_MATRIX * vec4(VERTEX, 1.0);
    paint = COLOR;
    fog = dot(fogPlane, vec3(world.y, -world.z, 1.0));
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
