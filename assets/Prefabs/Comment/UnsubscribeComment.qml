import Kit

Bubble {
    tone: Theme.dusk
    icon: "person_remove"
}
