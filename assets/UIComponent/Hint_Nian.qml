import "Rewards"

EventHint {
    banner: "PageBanner/NewYear.svg"
    firstText: 16900
    pictures: ["BattleUI/CardIcon/Rune_Firecracker.svg", "ItemIcon/Item_LuckyBag.svg", "ItemIcon/Item_PlumpRedEnvelope.svg"]
}
