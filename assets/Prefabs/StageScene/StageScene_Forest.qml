import Kit

Preview {
    source: "RegionMap/Preview_Forest.svg"
    speck: Theme.white
}
