import "Pieces"

SlideStory {
    backdrop: "Stories/Story_Slide_Kitchen.svg"
    icon: "ramen_dining"
}
