import Kit

Preview {
    source: "RegionMap/Preview_Starlake.svg"
    speck: Theme.gold
}
