import Kit

Preview {
    source: "RegionMap/Preview_OhfBlvd.svg"
    speck: Theme.blush
}
