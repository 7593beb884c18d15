# bash completion for vantor-video-compressor
_vantor_video_compressor()
{
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --level)
            COMPREPLY=($(compgen -W 'extreme ultra_fast fast balanced' -- "$cur"))
            return ;;
        --output-dir)
            COMPREPLY=($(compgen -d -- "$cur"))
            return ;;
        --fit-under|--keep|--destination)
            return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--headless --level --fit-under --keep --upload --destination --output-dir
            --json --add-to-window --help --version' -- "$cur"))
        return
    fi
    COMPREPLY=($(compgen -f -- "$cur"))
}
complete -o filenames -F _vantor_video_compressor vantor-video-compressor
