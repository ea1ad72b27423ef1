import { Clapperboard, Play } from 'lucide-preact';
import { ExternalLink } from '../components/ExternalLink';
import { PageIntro } from '../components/PageIntro';
import { twoDigits } from '../shared/format';
import type { PageContext } from './pageContext';
import { resultsAddress, VIDEO_TOPICS } from './VideosTopics';

export type VideosPageProps = Pick<PageContext, never>;

export function VideosPage(_props: VideosPageProps) {
  return (
    <>
      <PageIntro
        eyebrow="LEARN BY WATCHING"
        heading="Video learning library"
        line="Curated training topics to watch, discuss, and practice during team meetings."
      />
      <div class="callout">
        <b>External video discovery:</b> these topics are searches on the video site, not embedded or vetted
        courses. Check each video, its publisher, its accessibility and its accuracy before you assign it. The written
        modules and knowledge checks work without any video.
      </div>
      <div class="modulegrid">
        {VIDEO_TOPICS.map((topic, index) => (
          <article class="modulecard video" key={topic.title}>
            <div class="videoart">
              <Clapperboard />
              <span role="paragraph">VIDEO {twoDigits(index + 1)}</span>
            </div>
            <span class="eyebrow">{topic.provider}</span>
            <h3>{topic.title}</h3>
            <p>Find demonstrations and discussion examples related to this skill.</p>
            <ExternalLink class="modulecta" href={resultsAddress(topic.search)}>
              Find learning videos <Play size={15} />
            </ExternalLink>
          </article>
        ))}
      </div>
    </>
  );
}
