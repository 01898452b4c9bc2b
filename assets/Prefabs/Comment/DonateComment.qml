import Kit

Bubble {
    tone: Theme.violet
    icon: "paid"
}
