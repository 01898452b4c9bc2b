import Kit

Preview {
    source: "RegionMap/Preview_Labyrinth.svg"
    speck: Theme.orange
}
