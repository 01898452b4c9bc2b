import "Rewards"

EventHint {
    banner: "PageBanner/RabbitHunt.svg"
    firstText: 17000
    pictures: ["ItemIcon/Item_CarrotCake.svg", "ItemIcon/Item_BunnyBasket.svg", "PageBanner/Trophy.svg"]
}
