import Kit

Preview {
    source: "RegionMap/Preview_Mountain.svg"
    speck: Theme.white
}
