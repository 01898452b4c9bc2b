import "Pieces"

VoteStory {
    backdrop: "Stories/Story_Vote_City.svg"
}
