import Glimmercast
import Kit

UIControllerBasic {
    Ground {
    }
}
