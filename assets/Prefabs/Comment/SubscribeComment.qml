import Kit

Bubble {
    tone: Theme.pink
    icon: "person_add"
}
